#include "history/ResultPanel.h"

namespace ksv {

std::string TransactionLine(const ui::Form& mainForm) {
  return mainForm["Label19"].Text() + " " + mainForm["lblID"].Text();
}

std::vector<std::string> FrameLines(const ui::Form& mainForm, const ResultFrame& frame) {
  const ui::Control& box = mainForm[frame.frame];
  if (!box.Visible()) return {};
  std::vector<std::string> lines = {"     " + box.Text()};
  for (int i = 0; i < frame.rowCount; ++i) {
    const ResultRow& row = frame.rows[i];
    const ui::Control& label = mainForm[row.label];
    if (!frame.rowsAlwaysShown && !label.Visible()) continue;
    lines.push_back(label.Text() + " " + mainForm[row.value].Text());
  }
  return lines;
}

}  // namespace ksv
