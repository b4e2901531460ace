#pragma once

#include <string>
#include <vector>

#include "core/dialog/ask.h"
#include "core/local_mono_manager.h"
#include "engine/draw/sprite.h"

namespace dovra {

class GenericDialog;
class SupportDialog;

// The way to the one general dialog. There is no queue: a request that comes while it is opening,
// open or closing is dropped, and its callback never runs. A callback runs once the dialog has
// closed, so it may open the next one. An action that must not lose its dialog awaits the steps of
// core/dialog/ask.h instead, which wait until the dialog is free.
class DialogManager : public LocalMonoManager<DialogManager> {
 public:
  Widget Layout();

  static bool isOpened();
  // The general dialog, another one of this layer, or the store's sheet over the game.
  static bool isAnyOpened();

  static void ShowTitleMessageDialog(std::string title, std::string mes, Action call_back = {});
  static void ShowMessageDialog(std::string mes, Action call_back = {});
  static void ShowErrorDialog(std::string mes, Action call_back = {});
  static void ShowOkNgDialog(std::string title, std::string mes, Callback<void(bool)> call_back);
  static void ShowOkNgDialog(std::string mes, Callback<void(bool)> call_back);
  // With a row for each cost under the message.
  static void ShowOkNgDialog(std::string title, std::string mes, std::vector<Cost> costs,
                             Callback<void(bool)> call_back);
  static void ShowInfoDialog(std::string title, Sprite info_image, std::string name,
                             std::string info);
  static void ShowInfoDialog(std::string title, std::string name, std::string info);
  // Gives a text that has passed NgWord's check, or an empty one when the player closes it.
  static void ShowInputDialog(std::string title, std::string info, std::string placeholder,
                              int max_num, Callback<void(std::string)> call_back);
  // Gives a number from 0 to `max_num` (at most 99), and 0 when the player closes it. `result` is a
  // format, with the number times `count` as {0} and times `rate` as {1}.
  static void ShowNumSelectorDialog(std::string title, std::string info, std::string result,
                                    int max_num, int count, int rate,
                                    Callback<void(int)> call_back);

  // A dialog of its own, which the general one can cover.
  static void ShowSupportDialog();

 private:
  Ref<GenericDialog> genericDialog_;
  Ref<SupportDialog> supportDialog_;
};

}  // namespace dovra
