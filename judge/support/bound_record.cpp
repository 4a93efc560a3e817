// Bound coverage of one read; see bound_record.hpp.
#include "judge/support/bound_record.hpp"

#include <algorithm>

namespace judge {

void BoundRecord::note(std::string_view what, int64_t value, int64_t lo, int64_t hi) {
    if (last_ >= quantities_.size() || quantities_[last_].what != what) {
        auto found = std::find_if(quantities_.begin(), quantities_.end(),
                                  [&](const Quantity& q) { return q.what == what; });
        if (found == quantities_.end()) {
            quantities_.push_back({std::string(what), lo, hi, value, value});
            last_ = quantities_.size() - 1;
            return;
        }
        last_ = static_cast<size_t>(found - quantities_.begin());
    }
    Quantity& q = quantities_[last_];
    // A bound that depends on earlier values (say 1..n) is widened to the
    // widest one met.
    q.lo = std::min(q.lo, lo);
    q.hi = std::max(q.hi, hi);
    q.smallest = std::min(q.smallest, value);
    q.largest = std::max(q.largest, value);
}

void BoundRecord::write(std::ostream& out) const {
    for (const Quantity& q : quantities_)
        out << "bound " << q.lo << ' ' << q.hi << ' ' << q.smallest << ' ' << q.largest << ' ' << q.what << '\n';
}

}  // namespace judge
