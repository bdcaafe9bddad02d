#include "ui/form_fonts.h"

#include <QStringList>

namespace curvefit {

namespace {

// Families tried in order; Qt falls back per character (for Chinese text)
// to whatever face covers it.
QStringList Lookalikes(const std::string& face) {
    const std::string name = (!face.empty() && face.front() == '@') ? face.substr(1) : face;
    if (name == "System")  // a compact bold raster face
        return {"WenQuanYi Micro Hei", "Noto Sans CJK TC", "DejaVu Sans"};
    if (name == "新細明體")  // a Ming (serif) face for Traditional Chinese
        return {"PMingLiU", "AR PL UMing TW", "Noto Serif CJK TC", "WenQuanYi Micro Hei",
                "DejaVu Sans"};
    if (name == "Small Fonts")
        return {"DejaVu Sans", "Liberation Sans", "WenQuanYi Micro Hei"};
    // "MS Sans Serif" and anything else
    return {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "WenQuanYi Micro Hei"};
}

}  // namespace

QFont DesignFont(const std::string& face, int height, bool bold) {
    QFont font;
    font.setFamilies(Lookalikes(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

}  // namespace curvefit
