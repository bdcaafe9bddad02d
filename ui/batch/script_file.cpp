/*
 * Opens the script, either a named file or standard input, and reads its bytes. A failed read
 * becomes a stored message and an early end of the script. ScriptLines then hands out the text one
 * line at a time, and reports an over-long line instead of throwing.
 */
#include "ui/batch/script_file.h"

#include <cerrno>
#include <cstring>

#include "platform/display_text.h"

namespace curvefit {

ScriptFile::ScriptFile() : File(FileByteSource::StandardInput()), ShownName("standard input") {}

ScriptFile::ScriptFile(const std::string& path) : ShownName(FileNameForDisplay(path)) {
    int error = 0;
    File = FileByteSource::OpenAnyFile(path, error);
    if (File) return;
    // A folder opens, but gives no lines: said before anything runs.
    Problem = (error == EISDIR ? "cannot read " : "cannot open ") + ShownName + ": " + std::strerror(error);
}

std::size_t ScriptFile::Read(char* buffer, std::size_t size) {
    // Once a read has failed, every later call returns 0, so the reader sees the end of the script
    // and Failure keeps the first reason.
    if (!File || Failure) return 0;
    try {
        return File->Read(buffer, size);
    } catch (const FileReadError& failure) {
        Failure = "cannot read " + ShownName + ": " + failure.Reason();
        return 0;
    }
}

std::optional<std::string> ScriptFile::ReadError() const { return Failure; }

ScriptLines::Read ScriptLines::Next(std::string& line) {
    try {
        if (!Lines.Next(Current)) return Read::End;
    } catch (const LineTooLong&) {
        return Read::TooLong;
    }
    // Swapping hands the caller the text without copying it.
    line.swap(Current.Text);
    return Read::Line;
}

}  // namespace curvefit
