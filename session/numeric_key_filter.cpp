#include "session/numeric_key_filter.h"

namespace curvefit {

int BoxTextLength(const std::string& utf8) {
    int length = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        length += (c >= 0xF0) ? 2 : 1;
    }
    return length;
}

void FilterNumericKey(const KeyFilterBox& box, int& key) {
    // Control codes and everything beyond ASCII pass untouched.
    if (key <= 26 || key >= 128) return;
    if (key >= '0' && key <= '9') return;
    if (key == '-') {
        // Into an empty box, or replacing the whole text.
        if (BoxTextLength(box.Text()) == 0) return;
        if (BoxTextLength(box.Text()) == box.SelLength()) return;
        // At the very start, when there is no minus sign yet.
        if (box.SelStart() > 0) {
            key = 0;
            return;
        }
        if (box.Text().find('-') == std::string::npos) return;
        key = 0;
        return;
    }
    if (key == '.') {
        if (box.Text().find('.') == std::string::npos) return;
        key = 0;
        return;
    }
    key = 0;
}

}  // namespace curvefit
