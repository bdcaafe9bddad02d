// The window's edit boxes, in one table: each box's designer name, its place
// in the design, the text it starts with, and whether the user may type
// into it. The window builds its boxes from this table, puts them back to
// their start texts from it, the batch runner finds a box by its name in it,
// and Refresh empties the boxes it marks as typed into.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace curvefit {

// The boxes, in the order of the table below (there is no Edit8).
enum class Box { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9, Edit10 };

// A control's place in its parent: left and top relative to the parent's
// top-left corner, width and height, in pixels at 96 pixels per inch.
struct Place {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct BoxDesign {
    Box Id;
    std::string_view Name;
    // The designer name of the control the box sits in.
    std::string_view Parent;
    Place At;
    // Among its parent's controls, counted from 0.
    int TabOrder;
    std::string_view StartText;
    // The program writes it; the user cannot type into it.
    bool ReadOnly;
};

inline constexpr std::array<BoxDesign, 9> kBoxes = {{
    {Box::Edit1, "Edit1", "TabSheet1", {54, 22, 287, 21}, 5, "", true},       // the file's name
    {Box::Edit2, "Edit2", "GroupBox3", {62, 28, 105, 24}, 0, "", true},       // smallest x
    {Box::Edit3, "Edit3", "GroupBox3", {62, 56, 105, 24}, 1, "", true},       // largest x
    {Box::Edit4, "Edit4", "GroupBox2", {68, 40, 77, 24}, 0, "", true},        // number of points
    {Box::Edit5, "Edit5", "GroupBox2", {68, 77, 77, 24}, 3, "1", false},      // polynomial degree
    {Box::Edit6, "Edit6", "GroupBox2", {68, 118, 77, 24}, 1, "", false},      // x for the spline
    {Box::Edit7, "Edit7", "GroupBox2", {70, 159, 77, 24}, 2, "", false},      // x for the polynomial
    {Box::Edit9, "Edit9", "GroupBox4", {87, 30, 77, 24}, 0, "", false},       // the spline's value
    {Box::Edit10, "Edit10", "GroupBox4", {87, 70, 77, 24}, 1, "", false},     // the polynomial's value
}};

// The row of a box.
constexpr const BoxDesign& DesignOf(Box box) { return kBoxes[static_cast<std::size_t>(box)]; }

// The box with this designer name ("Edit5"), if there is one.
std::optional<Box> BoxNamed(std::string_view name);

}  // namespace curvefit
