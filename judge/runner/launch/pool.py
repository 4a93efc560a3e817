"""The runner's one thread pool. Each worker mostly waits on one program,
so threads are enough. Ctrl-C ends the programs under way; on any fault no
further task starts, and the fault is raised once the running ones end."""

from concurrent.futures import ThreadPoolExecutor

from . import process


def run_all(jobs, items, work, begin=None, done=None):
    """work(item) for every item on at most jobs threads; the results in
    the items' order. begin(item) before and done() after each (progress)."""
    results = [None] * len(items)

    def one(index):
        if begin is not None:
            begin(items[index])
        try:
            results[index] = work(items[index])
        finally:
            if done is not None:
                done()

    pool = ThreadPoolExecutor(max_workers=max(1, jobs))
    try:
        list(pool.map(one, range(len(items))))
    except BaseException as e:
        if isinstance(e, KeyboardInterrupt):
            process.interrupt()
        pool.shutdown(wait=True, cancel_futures=True)
        process.resume()
        raise
    pool.shutdown()
    return results
