/*
 * Gives the rest of the game static calls that reach two dialogs through the manager's single
 * instance. Layout creates both dialogs and stores the references that the other methods follow
 * unchecked, so it has to run before any of them. The show methods keep nothing themselves: they
 * move their texts and callback on to the dialog, which decides whether to take the request.
 */
#include "core/dialog/dialog_manager.h"

#include "core/dialog/generic_dialog.h"
#include "core/dialog/support_dialog.h"
#include "platform/device.h"
#include "platform/store.h"
#include "skin/boxes.h"

namespace dovra {
Widget DialogManager::Layout() {
  // The general dialog comes after the support dialog, which lets it cover that one.
  return skin::Screen(Layer::Dialog, Make<SupportDialog>().Into(FIELD(supportDialog_)),
                      Make<GenericDialog>().Into(FIELD(genericDialog_)));
}

// Also true during the closing animation, since isOpend turns false only when the dialog is hidden
// again. Code that waits on this can show its dialog as soon as it gives false.
bool DialogManager::isOpened() { return instance()->genericDialog_->isOpend(); }

bool DialogManager::isAnyOpened() {
  // The store's sheet belongs to the platform and not to this layer, so it is asked for
  // separately.
  return isOpened() || instance()->supportDialog_->isOpend() ||
         platform::device().store().sheet().has_value();
}

void DialogManager::ShowTitleMessageDialog(std::string title, std::string mes, Action call_back) {
  instance()->genericDialog_->ShowTitleMessage(std::move(title), std::move(mes),
                                               std::move(call_back));
}

void DialogManager::ShowMessageDialog(std::string mes, Action call_back) {
  instance()->genericDialog_->ShowMessage(std::move(mes), std::move(call_back));
}

void DialogManager::ShowErrorDialog(std::string mes, Action call_back) {
  instance()->genericDialog_->ShowError(std::move(mes), std::move(call_back));
}

void DialogManager::ShowOkNgDialog(std::string title, std::string mes,
                                   Callback<void(bool)> call_back) {
  instance()->genericDialog_->ShowOkNgDialog(std::move(title), std::move(mes),
                                             std::move(call_back));
}

void DialogManager::ShowOkNgDialog(std::string mes, Callback<void(bool)> call_back) {
  instance()->genericDialog_->ShowOkNgDialog(std::move(mes), std::move(call_back));
}

// The form behind ConfirmCost in ask.cpp, which passes an empty list for a plain question.
void DialogManager::ShowOkNgDialog(std::string title, std::string mes, std::vector<Cost> costs,
                                   Callback<void(bool)> call_back) {
  instance()->genericDialog_->ShowOkNgDialog(std::move(title), std::move(mes), std::move(costs),
                                             std::move(call_back));
}

void DialogManager::ShowInfoDialog(std::string title, Sprite info_image, std::string name,
                                   std::string info) {
  instance()->genericDialog_->ShowInfoDialog(std::move(title), std::move(info_image),
                                             std::move(name), std::move(info));
}

void DialogManager::ShowInfoDialog(std::string title, std::string name, std::string info) {
  // The empty Sprite selects the four-argument overload, so both forms take the same path.
  ShowInfoDialog(std::move(title), Sprite(), std::move(name), std::move(info));
}

void DialogManager::ShowInputDialog(std::string title, std::string info, std::string placeholder,
                                    int max_num, Callback<void(std::string)> call_back) {
  instance()->genericDialog_->ShowInputDialog(
      std::move(title), std::move(info), std::move(placeholder), max_num, std::move(call_back));
}

void DialogManager::ShowNumSelectorDialog(std::string title, std::string info, std::string result,
                                          int max_num, int count, int rate,
                                          Callback<void(int)> call_back) {
  // With a count of 5 and a rate of 100, choosing 3 puts 15 in {0} and 300 in {1} of the result
  // text, while the callback gets the 3 itself.
  instance()->genericDialog_->ShowNumSelectorDialog(std::move(title), std::move(info),
                                                    std::move(result), max_num, count, rate,
                                                    std::move(call_back));
}

// isOpened does not see this dialog, so the steps of ask.h do not wait for it; only isAnyOpened
// and UntilNoDialogs take it into account.
void DialogManager::ShowSupportDialog() { instance()->supportDialog_->ShowSupportDiarog(); }

}  // namespace dovra
