// The runtime's error classes. Every error a command can raise derives from
// Exception and carries the message that the error box shows.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/translate.h"

namespace curvefit {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    const std::string& message() const noexcept { return Message; }

private:
    std::string Message;
};

// A text that is not a number of the required kind.
class EConvertError : public Exception {
    using Exception::Exception;
};

// Floating-point faults of the checked extended arithmetic.
class EMathError : public Exception {
    using Exception::Exception;
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(Translate("Arithmetic", "Floating point division by zero")) {}
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(Translate("Arithmetic", "Invalid floating point operation")) {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(Translate("Arithmetic", "Floating point overflow")) {}
};

// A file that cannot be opened for reading: "Cannot open file <name>".
class EFOpenError : public Exception {
    using Exception::Exception;
};

// A file that opens but cannot be read as lines of text: "Cannot read file
// <name>" with the reason (a read error, a line longer than any text line
// needs, UTF-16 text).
class EReadError : public Exception {
    using Exception::Exception;
};

// The text a message quotes for a piece of user data: the text itself, or,
// when longer than 256 characters as shown (a control byte shows as four,
// "\x00"), its first 64 followed by "..." so that no box ever has to lay out
// megabytes of text.
std::string QuoteForMessage(const std::string& text);
// The same with other bounds, for a message that quotes several texts: the
// text itself up to limit characters as shown, else its first shortened
// bytes and "...".
std::string QuoteForMessage(const std::string& text, std::size_t limit, std::size_t shortened);

// The first 64 characters of the text followed by "...", whatever its length.
std::string ShortenedForMessage(const std::string& text);

// The text of the error box for an exception: its message, followed by "."
// when the message is not empty and its last character's code is above ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace curvefit
