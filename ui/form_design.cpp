// The window's design: its frame, its pages and the controls on them, made
// from one table; the tab order that table gives; and the start state, which
// a new window shows and ResetToStart puts back. The edit boxes' names,
// places and start texts come from the box table (session/boxes.h).
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QPalette>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <variant>

#include "ui/Unit1.h"
#include "ui/chart_window.h"
#include "ui/fit_report_dialog.h"
#include "ui/form_fonts.h"

namespace curvefit {

namespace {

// The design's fonts.
QFont FontA() { return DesignFont("System", 16, true); }
QFont FontB() { return DesignFont("Small Fonts", 15, false); }
QFont FontC() { return DesignFont("System", 13, true); }
QFont FontD() { return DesignFont("@System", 15, true); }
QFont FontE() { return DesignFont("新細明體", 13, false); }
QFont FontF() { return DesignFont("Small Fonts", 9, true); }
QFont FontG() { return DesignFont("System", 15, true); }
QFont WindowFont() { return DesignFont("MS Sans Serif", 11, false); }

const QColor kTeal(0, 128, 128);

// The window's outer size is 402 x 487 with a sizeable frame of 4 pixels and
// a 19-pixel caption; Qt sizes the client area and places the frame.
constexpr int kLeft = 194;
constexpr int kTop = 116;
constexpr int kClientWidth = 394;
constexpr int kClientHeight = 460;

template <class Widget>
using Member = Widget* TForm1::*;
using ControlMember = std::variant<Member<TPageControl>, Member<TTabSheet>, Member<TLabel>, Member<TGroupBox>,
                                   Member<TRadioButton>, Member<TButton>, Member<TEdit>, Member<TStringGrid>,
                                   Member<TImage>>;

// One control of the design, placed in its parent. A control without a
// width sizes itself: a label to its caption, a page to its tab control.
// Controls inherit their parent's font unless given one.
struct DesignRow {
    DesignRow(std::string_view name, ControlMember control, std::string_view parent, Place at,
              std::string_view caption, QFont (*font)() = nullptr, int tabOrder = -1)
        : Name(name), Control(control), Parent(parent), At(at), Caption(caption), Font(font), TabOrder(tabOrder) {}
    // An edit box: all but its font from the box table.
    DesignRow(Box box, Member<TEdit> edit, QFont (*font)() = nullptr)
        : DesignRow(DesignOf(box).Name, edit, DesignOf(box).Parent, DesignOf(box).At, "", font,
                    DesignOf(box).TabOrder) {
        EditBox = box;
    }

    std::string_view Name;
    ControlMember Control;
    std::string_view Parent;
    Place At;
    std::string_view Caption;
    QFont (*Font)();
    // Among the parent's controls; -1 for a control the focus never visits.
    int TabOrder;
    std::optional<Box> EditBox;
};

// Every control, in the order they are made (each after its parent). The
// captions are translated when the control is made.
const DesignRow kDesign[] = {
    {"PageControl1", &TForm1::PageControl1, "Form1", {5, 9, 385, 436}, "", FontA},
    {"TabSheet1", &TForm1::TabSheet1, "PageControl1", {}, QT_TRANSLATE_NOOP("TForm1", "Input Page"), FontB},
    {"Label1", &TForm1::Label1, "TabSheet1", {6, 25}, QT_TRANSLATE_NOOP("TForm1", "Fopen:"), FontC},
    {Box::Edit1, &TForm1::Edit1, FontE},
    {"Button1", &TForm1::Button1, "TabSheet1", {347, 22, 23, 23}, "...", nullptr, 4},
    {"GroupBox5", &TForm1::GroupBox5, "TabSheet1", {12, 66, 15, 1}, "GroupBox5", nullptr, 6},
    {"GroupBox6", &TForm1::GroupBox6, "TabSheet1", {4, 52, 370, 39}, "", FontA, 7},
    {"rbt1", &TForm1::rbt1, "GroupBox6", {18, 15, 113, 17}, QT_TRANSLATE_NOOP("TForm1", "Cublic Spline"), nullptr, 0},
    {"rbt2", &TForm1::rbt2, "GroupBox6", {206, 15, 113, 17}, QT_TRANSLATE_NOOP("TForm1", "OLS Method"), nullptr, 1},
    {"GroupBox1", &TForm1::GroupBox1, "TabSheet1", {4, 96, 370, 249}, "", FontG, 3},
    {"GroupBox2", &TForm1::GroupBox2, "GroupBox1", {12, 18, 159, 215}, QT_TRANSLATE_NOOP("TForm1", "Initial Value"), FontA, 0},
    {"Label4", &TForm1::Label4, "GroupBox2", {13, 42}, QT_TRANSLATE_NOOP("TForm1", "Num")},
    {Box::Edit4, &TForm1::Edit4},
    {"Label5", &TForm1::Label5, "GroupBox2", {13, 82}, QT_TRANSLATE_NOOP("TForm1", "X ^ t")},
    {Box::Edit5, &TForm1::Edit5},
    {"Label6", &TForm1::Label6, "GroupBox2", {13, 122}, QT_TRANSLATE_NOOP("TForm1", "Cublic")},
    {Box::Edit6, &TForm1::Edit6},
    {"Label7", &TForm1::Label7, "GroupBox2", {13, 163}, QT_TRANSLATE_NOOP("TForm1", "OLS ")},
    {Box::Edit7, &TForm1::Edit7},
    {"GroupBox3", &TForm1::GroupBox3, "GroupBox1", {180, 19, 179, 92}, QT_TRANSLATE_NOOP("TForm1", "Range of  X "), FontA, 1},
    {"Label2", &TForm1::Label2, "GroupBox3", {12, 29}, QT_TRANSLATE_NOOP("TForm1", "From :")},
    {Box::Edit2, &TForm1::Edit2},
    {"Label3", &TForm1::Label3, "GroupBox3", {12, 59}, QT_TRANSLATE_NOOP("TForm1", "To :")},
    {Box::Edit3, &TForm1::Edit3},
    {"GroupBox4", &TForm1::GroupBox4, "GroupBox1", {180, 118, 179, 115}, QT_TRANSLATE_NOOP("TForm1", "Interpolatory"), FontA, 2},
    {"Label9", &TForm1::Label9, "GroupBox4", {15, 34}, QT_TRANSLATE_NOOP("TForm1", "Result_C")},
    {Box::Edit9, &TForm1::Edit9},
    {"Label10", &TForm1::Label10, "GroupBox4", {15, 73}, QT_TRANSLATE_NOOP("TForm1", "Result_O")},
    {Box::Edit10, &TForm1::Edit10},
    {"Button2", &TForm1::Button2, "TabSheet1", {163, 362, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Run"), FontD, 0},
    {"Button3", &TForm1::Button3, "TabSheet1", {235, 362, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Refresh"), FontD, 1},
    {"Button4", &TForm1::Button4, "TabSheet1", {307, 362, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Close"), FontD, 2},
    // Not of the design: Import..., left of Run where the design leaves room.
    {"ImportButton", &TForm1::ImportButton, "TabSheet1", {91, 362, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Import..."), FontD, 8},
    {"TabSheet2", &TForm1::TabSheet2, "PageControl1", {}, QT_TRANSLATE_NOOP("TForm1", "Output Table"), FontB},
    {"StringGrid", &TForm1::StringGrid, "TabSheet2", {12, 10, 354, 397}, "", FontF, 0},
    {"TabSheet3", &TForm1::TabSheet3, "PageControl1", {}, QT_TRANSLATE_NOOP("TForm1", "Figure"), FontA},
    {"Image1", &TForm1::Image1, "TabSheet3", {9, 17, 359, 334}, ""},
    {"Button5", &TForm1::Button5, "TabSheet3", {164, 366, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Cublic"), nullptr, 0},
    {"Button6", &TForm1::Button6, "TabSheet3", {233, 366, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "OLS"), nullptr, 1},
    {"Button7", &TForm1::Button7, "TabSheet3", {303, 366, 65, 25}, QT_TRANSLATE_NOOP("TForm1", "Close"), nullptr, 2},
};

QString QName(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// The window itself, or its control of that name.
QWidget& Named(QWidget& form, std::string_view name) {
    QWidget* found = form.objectName() == QName(name) ? &form : form.findChild<QWidget*>(QName(name));
    Q_ASSERT(found);
    return *found;
}

// The row's control, made on its parent (made before it) under its designer
// name and kept in the window's member.
void Make(TForm1& form, Application& app, const DesignRow& row) {
    QWidget* parent = &Named(form, row.Parent);
    const std::string caption =
        row.Caption.empty() ? std::string() : QCoreApplication::translate("TForm1", std::string(row.Caption).c_str()).toStdString();
    QWidget& made = *std::visit(
        [&](auto member) -> QWidget* {
            using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
            Widget* widget = nullptr;
            if constexpr (std::is_same_v<Widget, TPageControl>)
                widget = new TPageControl(parent);
            else if constexpr (std::is_same_v<Widget, TTabSheet>)
                widget = new TTabSheet(*static_cast<TPageControl*>(parent), caption);
            else if constexpr (std::is_same_v<Widget, TEdit>)
                widget = new TEdit(app, parent);
            else if constexpr (std::is_same_v<Widget, TButton>)
                widget = new TButton(app, caption, parent);
            else if constexpr (std::is_same_v<Widget, TStringGrid>)
                widget = new TStringGrid(parent, &app);
            else if constexpr (std::is_same_v<Widget, TImage>)
                widget = new TImage(app, parent, row.At.Width, row.At.Height);
            else
                widget = new Widget(caption, parent);
            form.*member = widget;
            return widget;
        },
        row.Control);
    made.setObjectName(QName(row.Name));
    if (row.Font) made.setFont(row.Font());
    if (auto* label = qobject_cast<TLabel*>(&made))
        label->SetPlace(row.At.Left, row.At.Top);
    else if (row.At.Width > 0)
        made.setGeometry(row.At.Left, row.At.Top, row.At.Width, row.At.Height);
}

// The focusable controls under parent, depth first, each parent's in their
// tab order.
void AddTabChain(QWidget& form, std::string_view parent, std::vector<QWidget*>& chain) {
    std::vector<const DesignRow*> children;
    for (const DesignRow& row : kDesign)
        if (row.Parent == parent && row.TabOrder >= 0) children.push_back(&row);
    std::stable_sort(children.begin(), children.end(),
                     [](const DesignRow* a, const DesignRow* b) { return a->TabOrder < b->TabOrder; });
    for (const DesignRow* row : children) {
        QWidget& control = Named(form, row->Name);
        if (control.focusPolicy() != Qt::NoFocus) chain.push_back(&control);
        AddTabChain(form, row->Name, chain);
    }
}

// Tab moves through each page's controls on their own.
void SetTabOrder(QWidget& form) {
    for (const DesignRow& row : kDesign) {
        if (!std::holds_alternative<Member<TTabSheet>>(row.Control)) continue;
        std::vector<QWidget*> chain;
        AddTabChain(form, row.Name, chain);
        for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

// Each button's Alt key, as a mnemonic would give it, without an "&" in
// the designed captions: the captions stay exactly as designed. A key works
// while its button is shown, so the two pages may share one.
struct AltKey {
    std::string_view Button;
    Qt::Key Key;
};
const AltKey kAltKeys[] = {
    {"Button1", Qt::Key_O},  // "..." opens a file
    {"rbt1", Qt::Key_S},      {"rbt2", Qt::Key_M},      {"ImportButton", Qt::Key_I},
    {"Button2", Qt::Key_R},   {"Button3", Qt::Key_E},   {"Button4", Qt::Key_C},
    {"Button5", Qt::Key_U},   {"Button6", Qt::Key_L},   {"Button7", Qt::Key_C},
};

void ShowStartState(TForm1& form) {
    form.rbt1->SetChecked(true);
    for (const BoxDesign& box : kBoxes) form.EditBox(box.Id).ResetText(std::string(box.StartText));
    form.PageControl1->SetActivePageIndex(0);
    // The focus starts on the page tabs, the first stop of the window, and
    // shows from the start, not only once Tab has been pressed.
    form.PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    form.setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace

void TForm1::BuildDesign() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("TForm1", "Form1"));
    setFont(WindowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    move(kLeft, kTop);
    resize(kClientWidth, kClientHeight);

    for (const DesignRow& row : kDesign) {
        Make(*this, App, row);
        if (!row.EditBox) continue;
        TEdit& box = *(this->*std::get<Member<TEdit>>(row.Control));
        box.SetReadOnly(DesignOf(*row.EditBox).ReadOnly);
        Boxes[static_cast<std::size_t>(*row.EditBox)] = &box;
    }
    QPalette teal = Label1->palette();
    teal.setColor(QPalette::WindowText, kTeal);
    Label1->setPalette(teal);
    // Lies under GroupBox6 and shows nothing; hidden, because a frame one
    // pixel high would show here as a stray line through GroupBox6.
    GroupBox5->hide();
    OpenDialog1 = new TOpenDialog(App, this);
    OpenDialog1->SetFilter(kPointFileFilter);
    SetTabOrder(*this);
    ShowStartState(*this);
}

void TForm1::AddKeyboardPath() {
    NextPageAction = new QAction(QCoreApplication::translate("TForm1", "Next Page"), this);
    NextPageAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    PreviousPageAction = new QAction(QCoreApplication::translate("TForm1", "Previous Page"), this);
    PreviousPageAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                      QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    const auto turn = [this](int step) {
        const int pages = PageControl1->count();
        PageControl1->SetActivePageIndex((PageControl1->ActivePageIndex() + step + pages) % pages);
        // The focus goes with the page, to the tabs, where it shows.
        PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    };
    connect(NextPageAction, &QAction::triggered, this, [turn] { turn(1); });
    connect(PreviousPageAction, &QAction::triggered, this, [turn] { turn(-1); });
    for (QAction* action : {NextPageAction, PreviousPageAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    for (const AltKey& alt : kAltKeys) {
        auto* button = qobject_cast<QAbstractButton*>(&Named(*this, alt.Button));
        Q_ASSERT(button);
        auto* key = new QShortcut(QKeySequence(Qt::ALT | alt.Key), button);
        key->setContext(Qt::WindowShortcut);
        button->setToolTip(key->key().toString(QKeySequence::NativeText));
        connect(key, &QShortcut::activated, button, [button] {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
    }
}

// A test runs the golden scripts on a new window and on one reset in
// between and holds the transcripts equal, so a control or a piece of state
// that this misses shows up there.
void TForm1::ResetToStart() {
    Commands.ForgetAll();
    delete ReportDialog;
    ReportDialog = nullptr;
    delete ChartDialog;
    ChartDialog = nullptr;
    StringGrid->ResetToStart();
    Image1->ResetToStart();
    OpenDialog1->ResetToStart();
    ShowStartState(*this);
}

}  // namespace curvefit
