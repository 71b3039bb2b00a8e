#include "calc/ResultPanel.h"

namespace ksv {

std::string TransactionLine(const ui::Form& mainForm) {
  return mainForm[kTransactionCaptionLabel].Text() + " " + mainForm[kDescriptionLabel].Text();
}

std::vector<std::string> FrameLines(const ui::Form& mainForm, const ResultFrame& frame) {
  const ui::Control& box = mainForm[frame.name];
  if (!box.Visible()) return {};
  std::vector<std::string> lines = {std::string(kFrameLineIndent) + box.Text()};
  for (const ResultRow& row : frame.Rows()) {
    const ui::Control& name = mainForm[row.name];
    if (!frame.rowsAlwaysShown && !name.Visible()) continue;
    lines.push_back(name.Text() + " " + mainForm[row.value].Text());
  }
  return lines;
}

}  // namespace ksv
