// The box table: every box found by its designer name, nothing else.
#include <gtest/gtest.h>

#include "session/boxes.h"

namespace curvefit {
namespace {

TEST(Boxes, EachNameFindsItsOwnRow) {
    for (const BoxDesign& box : kBoxes) {
        const std::optional<Box> found = BoxNamed(box.Name);
        ASSERT_TRUE(found.has_value()) << box.Name;
        EXPECT_EQ(DesignOf(*found).Name, box.Name);
    }
}

TEST(Boxes, NamesThatAreNoBoxFindNothing) {
    for (const char* name : {"", "Edit8", "Edit0", "Edit11", "edit5", "Edit5 ", "Edit", "Button1", "Edit10x"})
        EXPECT_FALSE(BoxNamed(name).has_value()) << '"' << name << '"';
}

}  // namespace
}  // namespace curvefit
