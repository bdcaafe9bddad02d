// The name a save dialog gives back for the chosen file type: choosing a
// type changes a known ending, a typed known ending wins, and a name
// without one gets the chosen type's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/save_name.h"

namespace curvefit {
namespace {

const std::string kChartFilter = "PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf";
constexpr std::size_t kPng = 0, kSvg = 1, kPdf = 2;

TEST(SaveName, EndingsOfAFilter) {
    EXPECT_EQ(FilterEndings(kChartFilter), (std::vector<std::string>{"png", "svg", "pdf"}));
    EXPECT_EQ(FilterEndings("CSV files (*.csv)|*.csv"), (std::vector<std::string>{"csv"}));
    // Only a plain first pattern gives an ending.
    EXPECT_EQ(FilterEndings("Text (*.txt)|*.txt;*.dat|All|*|Any|*.*|Odd|*.[Tt]xt"),
              (std::vector<std::string>{"txt", "", "", ""}));
}

TEST(SaveName, ChoosingATypeChangesAKnownEnding) {
    const std::vector<std::string> endings = FilterEndings(kChartFilter);
    struct Case {
        std::size_t chosen;
        std::string shown, expected;
    } cases[] = {
        {kPdf, "Filip-chart.png", "Filip-chart.pdf"},
        {kSvg, "/tmp/Filip-chart.PNG", "/tmp/Filip-chart.svg"},
        {kPng, "Filip-chart.pdf", "Filip-chart.png"},
        {kPdf, "notes.txt", "notes.txt"},  // not a type of this dialog: left alone
        {kPdf, "Filip-chart", "Filip-chart"},
        {kPdf, "/data.png/chart", "/data.png/chart"},  // a folder's dot is no ending
    };
    for (const Case& c : cases) EXPECT_EQ(NameForChosenType(endings, c.chosen, c.shown), c.expected) << c.shown;
}

TEST(SaveName, TypedEndingWinsElseTheChosenTypesIsAdded) {
    const std::vector<std::string> endings = FilterEndings(kChartFilter);
    struct Case {
        std::size_t chosen;
        std::string typed, expected;
    } cases[] = {
        {kPdf, "Filip-chart", "Filip-chart.pdf"},
        {kPdf, "/tmp/out/Filip-chart", "/tmp/out/Filip-chart.pdf"},
        {kPdf, "chart.svg", "chart.svg"},
        {kPng, "chart.PDF", "chart.PDF"},
        {kSvg, "run.2024", "run.2024.svg"},
        {kPdf, "run.", "run.pdf"},
        {kPng, "/data.v2/chart", "/data.v2/chart.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(SavedName(endings, c.chosen, c.typed), c.expected) << c.typed;
    // A type without an ending adds none.
    EXPECT_EQ(SavedName(FilterEndings("All|*|PNG|*.png"), 0, "chart"), "chart");
}

}  // namespace
}  // namespace curvefit
