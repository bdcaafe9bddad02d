// TForm1::ResetToStart: the window as its constructor left it, without the
// cost of building a new one. A test runs the golden scripts both ways and
// holds the transcripts equal, so a control or a piece of state that this
// misses shows up there.
#include "ui/Unit1.h"

#include "ui/chart_window.h"
#include "ui/fit_report_dialog.h"

namespace curvefit {

void TForm1::ResetToStart() {
    State.Reset();
    State.OlsDegree = 0;
    std::function<void()> onChange = std::move(Last.OnChange);
    Last = LastRun();
    Last.OnChange = std::move(onChange);
    delete ReportDialog;
    ReportDialog = nullptr;
    delete ChartDialog;
    ChartDialog = nullptr;

    rbt1->SetChecked(true);
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit9, Edit10}) edit->ResetText("");
    Edit5->ResetText("1");
    StringGrid->ResetToStart();
    Image1->ResetToStart();
    OpenDialog1->ResetToStart();
    PageControl1->SetActivePageIndex(0);
}

}  // namespace curvefit
