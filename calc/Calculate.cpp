#include "calc/Calculate.h"

#include "calc/Transaction.h"

namespace ksv {

CalcInputs ReadInputs(const ui::Form& mainForm, const CalcContext& context) {
  CalcInputs inputs;
  for (int i = 0; i < kBoxCount; ++i) {
    inputs.texts[i] = mainForm[kBoxNames[i].box].Text();
    inputs.captions[i] = mainForm[kBoxNames[i].nameLabel].Text();
  }
  inputs.operationCode = context.operationCode;
  inputs.fees = context.fees;
  inputs.numbers = &context.locale->number;
  inputs.dates = &context.locale->date;
  return inputs;
}

void Calculate(ui::Form& mainForm, const CalcContext& context) {
  const CalcInputs inputs = ReadInputs(mainForm, context);
  const CalcOutcome outcome = ComputeTransaction(inputs);
  for (const LabelWrite& write : outcome.writes) {
    mainForm[NameOf(write.label)].SetText(write.text);
  }
  switch (outcome.end) {
    case RunEnd::kDone:
      if (context.onComputed) context.onComputed(MakeRecord(inputs, outcome));
      break;
    case RunEnd::kTooLarge:
      if (context.clearResults) context.clearResults();
      mainForm.GetHost().ShowMessage({outcome.messageText, outcome.messageTitle});
      break;
    case RunEnd::kMessage:
      mainForm.GetHost().ShowMessage({outcome.messageText, outcome.messageTitle});
      break;
    case RunEnd::kSilent:
      break;
  }
}

}  // namespace ksv
