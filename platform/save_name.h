// The name a save dialog gives back for the file type chosen in it: the
// dialog's filter ("PNG image (*.png)|*.png|...") gives each type's ending,
// choosing a type changes the shown name's ending to that type's, and a
// name typed with the ending of one of the types keeps it (the typed ending
// wins over the chosen type).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace curvefit {

// The ending of each entry's first pattern, without its dot: "png" for
// "...|*.png"; empty for an entry without a plain one ("*", "*.*").
std::vector<std::string> FilterEndings(const std::string& filter);

// The entry whose ending this is (in any case), if any.
std::optional<std::size_t> EntryWithEnding(const std::vector<std::string>& endings, const std::string& ending);

// The ending of the name's last path component ("pdf" for "a/b.PDF" gives
// "PDF"); empty when it has none (no dot, or only a leading one).
std::string EndingOf(const std::string& name);

// What the name box shows once the type chosen is chosen: a name ending as
// one of the types does takes the chosen type's ending; any other name
// stays as it is.
std::string NameForChosenType(const std::vector<std::string>& endings, std::size_t chosen, const std::string& name);

// The file the dialog gives back for the typed name: the name itself when
// it ends as one of the types does (in any case), else the name with the
// chosen type's ending added ("Filip-chart" as PDF is "Filip-chart.pdf",
// "run.2024" is "run.2024.pdf", "run." is "run.pdf").
std::string SavedName(const std::vector<std::string>& endings, std::size_t chosen, const std::string& typed);

}  // namespace curvefit
