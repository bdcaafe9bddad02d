// Test helpers shared by the logic tests: a state holding given points, a
// bitwise comparison, and a recorder of the power function's reports.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/computation_state.h"
#include "platform/power.h"

namespace curvefit::testing {

using Points = std::vector<std::pair<double, double>>;

// A zero state (ComputationState is ~1.4 MB: never on the stack) holding the
// points in the given order and the degree.
inline std::unique_ptr<ComputationState> StateWithPoints(const Points& points, int degree = 0) {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    for (std::size_t k = 0; k < points.size(); ++k) {
        state->PointTable[k][0] = points[k].first;
        state->PointTable[k][1] = points[k].second;
    }
    state->PointCount = static_cast<int>(points.size());
    state->OlsDegree = degree;
    return state;
}

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Records every report of the power function while alive, starting a new
// command so that an earlier overflow report does not silence this one.
class PowerReportRecorder {
public:
    PowerReportRecorder() {
        BeginPowerReportCommand();
        Previous = SetPowerReportHook([this](const std::string& text) { Reports.push_back(text); });
    }
    ~PowerReportRecorder() { SetPowerReportHook(std::move(Previous)); }
    PowerReportRecorder(const PowerReportRecorder&) = delete;
    PowerReportRecorder& operator=(const PowerReportRecorder&) = delete;

    const std::vector<std::string>& Texts() const { return Reports; }
    void Clear() { Reports.clear(); }

private:
    std::vector<std::string> Reports;
    PowerReportHook Previous;
};

}  // namespace curvefit::testing
