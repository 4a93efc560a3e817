// The recorded value changes against a plain map of value -> latest block,
// through all three forms the record takes as it grows: the streamed
// arrays, the small hash set and the bit per residue.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <random>
#include <vector>

#include "equation/equation.hpp"
#include "solvers/equation/recorded_changes.hpp"

namespace {

using eqsolve::RecordedChanges;

class RecordedChangesTest : public ::testing::Test {
protected:
    // Records one block of values, in the record and in the model.
    void record(const std::vector<uint32_t>& values) {
        for (uint32_t v : values) latest_[v] = block_;
        changes_.record(std::vector<uint32_t>(values), block_++);
    }

    std::vector<uint32_t> random_values(size_t count) {
        std::vector<uint32_t> values(count);
        for (uint32_t& v : values) v = static_cast<uint32_t>(draw_() % equation::MOD);
        return values;
    }

    // Every recorded value, a value next to each and a few random ones,
    // as contains() must answer them.
    void expect_contains_agrees() {
        size_t checked = 0;
        for (auto [v, block] : latest_) {
            if (checked++ % 97 != 0) continue;  // a sample keeps a million values quick
            EXPECT_TRUE(changes_.contains(v)) << v;
            uint32_t next = (v + 1) % equation::MOD;
            EXPECT_EQ(changes_.contains(next), latest_.count(next) == 1) << next;
        }
        for (uint32_t v : random_values(1000)) EXPECT_EQ(changes_.contains(v), latest_.count(v) == 1) << v;
    }

    RecordedChanges changes_;
    std::unordered_map<uint32_t, int32_t> latest_;
    int32_t block_ = 0;
    std::mt19937_64 draw_{20261218};
};

TEST_F(RecordedChangesTest, StreamingNamesTheLatestBlockOfTheFirstRecordedLookup) {
    EXPECT_FALSE(changes_.first_recorded(std::vector<uint32_t>{1, 2}).has_value());
    record({10, 20, 30});
    record({20, 40});
    record({50});
    ASSERT_FALSE(changes_.direct());
    auto hit = changes_.first_recorded(std::vector<uint32_t>{5, 30, 20});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->index, 1u);  // 30 comes before 20 in the lookups
    EXPECT_EQ(hit->block, 0);
    hit = changes_.first_recorded(std::vector<uint32_t>{20, 50});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->index, 0u);
    EXPECT_EQ(hit->block, 1);  // the later of the two blocks that recorded 20
    EXPECT_FALSE(changes_.first_recorded(std::vector<uint32_t>{1, 2, 3}).has_value());
}

TEST_F(RecordedChangesTest, DirectLookupsAgreeWithTheModelInTheSmallSetAndInTheBits) {
    record(random_values(1000));
    // Streaming many lookups against what is recorded makes it direct.
    std::vector<uint32_t> lookups = random_values(100);
    for (int pass = 0; pass < 20 && !changes_.direct(); ++pass) changes_.first_recorded(lookups);
    ASSERT_TRUE(changes_.direct());
    auto hit = changes_.first_recorded(std::vector<uint32_t>{7, latest_.begin()->first});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->index, latest_.count(7) ? 0u : 1u);
    EXPECT_EQ(hit->block, RecordedChanges::LATEST_UNKNOWN);
    expect_contains_agrees();
    // Past a hundred thousand or so distinct values the set turns into bits.
    for (int b = 0; b < 12; ++b) record(random_values(100000));
    expect_contains_agrees();
    record(random_values(50));  // queued in the bits until a lookup needs them
    expect_contains_agrees();
}

TEST_F(RecordedChangesTest, VersionGrowsOnlyWhenAWatchedValueIsNewlyRecorded) {
    record({1});
    for (int pass = 0; pass < 20 && !changes_.direct(); ++pass) changes_.first_recorded(std::vector<uint32_t>{2, 3});
    ASSERT_TRUE(changes_.direct());
    auto expect_version_after = [&](const std::vector<uint32_t>& values, bool grows) {
        size_t before = changes_.version();
        record(values);
        changes_.contains(values.front());
        EXPECT_EQ(changes_.version() != before, grows) << values.front() << " in block " << block_ - 1;
    };
    for (int stage = 0; stage < 2; ++stage) {  // the small set, then the bits
        uint32_t watched = 123456789 + stage;
        changes_.watch(watched);
        expect_version_after({watched}, true);
        expect_version_after({watched}, false);  // already there
        if (stage == 0) changes_.record(random_values(size_t{1} << 21), block_++);  // into the bits
    }
    expect_version_after({999999999}, false);  // no watched value in its range
}

}  // namespace
