#include "session/boxes.h"

namespace curvefit {

namespace {

// DesignOf finds a row by its box.
constexpr bool RowsInBoxOrder() {
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (kBoxes[i].Id != static_cast<Box>(i)) return false;
    return true;
}
static_assert(RowsInBoxOrder(), "kBoxes lists the boxes in the order of Box");

}  // namespace

std::optional<Box> BoxNamed(std::string_view name) {
    for (const BoxDesign& box : kBoxes)
        if (box.Name == name) return box.Id;
    return std::nullopt;
}

}  // namespace curvefit
