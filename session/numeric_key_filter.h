// The key filter of the spline input box: it keeps typed text close to a
// decimal number (digits, one leading minus sign, one point, control keys).
#pragma once

#include <string>

namespace curvefit {

// What the filter reads from the box, afresh at each use, in the state before
// the key is applied.
class KeyFilterBox {
public:
    virtual ~KeyFilterBox() = default;
    virtual std::string Text() const = 0;  // UTF-8
    virtual int SelStart() const = 0;      // caret, or start of the selection
    virtual int SelLength() const = 0;     // 0 without a selection
};

// Lets the key through unchanged or swallows it by setting it to 0. Key is a
// character code: 0..26 are control keys (Backspace 8, Ctrl+C 3, Ctrl+V 22,
// ...); every code from 128 up (non-ASCII input) passes.
void FilterNumericKey(const KeyFilterBox& box, int& key);

// The length of a UTF-8 text in the units the box counts positions in
// (UTF-16: a character beyond U+FFFF counts 2).
int BoxTextLength(const std::string& utf8);

}  // namespace curvefit
