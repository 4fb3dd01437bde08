#pragma once
// The timed runs of the parameter optimiser, whose pace gives the estimate of the others:
// how many the first batch times and which runs they are.
#include <cstddef>
#include <vector>

namespace tradingsystems {

// The runs of the first timed batch: `least`, rounded up to whole rounds of the threads. Ten
// runs on eight threads take two rounds, the time of sixteen: their pace would be that of
// 1.6 times fewer threads than the rest runs on.
std::size_t Opt_First_Timed_Runs(std::size_t least, std::size_t threads);

// The order of the runs: the timed ones first, each batch of them spread over the whole
// grid, then the others in loop order. The cost of a run can grow with its periods (an
// indicator that reads its whole window on every day), and the grid's first combinations
// are its shortest periods: timed alone, they would give the pace of the cheapest runs.
// Runs are positions 0..total-1 of the combinations in loop order.
class OptRunOrder {
public:
    explicit OptRunOrder(std::size_t total);
    // The next `count` runs to time (fewer when fewer are left), none given before: an
    // even spread over the grid however many batches ask.
    std::vector<std::size_t> Next_Timed(std::size_t count);
    // Every run not given for timing, in loop order.
    std::vector<std::size_t> Rest() const;
    std::size_t Given() const { return given_; }

private:
    std::vector<bool> taken_;
    std::size_t step_ = 0;
    std::size_t given_ = 0;
};

}  // namespace tradingsystems
