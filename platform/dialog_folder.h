// Where the open and save dialogs start: in the folder of the file last
// chosen in one of them or loaded from outside (the command line, a drop),
// for as long as the program runs; before any, in the working folder.
#pragma once

#include <string>

namespace curvefit {

// The folder part of a path: "/data/a.txt" gives "/data", "/a.txt" gives
// "/", a name without a folder gives "".
std::string FolderOf(const std::string& path);

class DialogFolder {
public:
    // A dialog answered path, or a file was loaded from path.
    void Note(const std::string& path) {
        if (const std::string folder = FolderOf(path); !folder.empty()) Last = folder;
    }
    // The folder the next dialog starts in; empty: the working folder.
    const std::string& Start() const { return Last; }
    void Forget() { Last.clear(); }

private:
    std::string Last;
};

}  // namespace curvefit
