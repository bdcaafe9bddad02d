#include "core/computation_state.h"

#include <cstring>

namespace curvefit {

namespace {
template <typename Array>
void Zero(Array& array) {
    std::memset(&array, 0, sizeof array);
}
}  // namespace

void ComputationState::Reset() {
    Zero(PointTable);
    Zero(SplineSystem);
    Zero(NormalSystem);
    Zero(SplineCoef);
    Zero(OlsCoef);
    PointCount = 0;
}

ComputationState& GlobalState() {
    // Static storage: zero before the first command, no allocation.
    static ComputationState state;
    return state;
}

}  // namespace curvefit
