/*
 * Runs the modal quit and text-input dialogs through the platform backend. app_active is cleared
 * while each dialog is open. text_input_dialog records the target field and limit in file-level
 * state before opening the dialog. The backend calls back through accept_text into
 * text_input_proc, which checks the typed length and writes the field. input_field is cleared
 * again once the dialog returns.
 */
#include "engine/dialogs.h"

#include <cstring>

#include "engine/app_state.h"
#include "platform/backend.h"

namespace vk {

namespace {

// What the open text-input dialog keeps.
int input_limit = 0;
char* input_field = nullptr;
char input_initial[TEXT_INPUT_BUF];
char input_buf[TEXT_INPUT_BUF];

// Adapts the backend's callback signature and ignores its context pointer.
const char* accept_text(void*, const char* typed) {
  return text_input_proc(typed);
}

}  // namespace

int quit_dialog() {
  app_active = 0;
  int r = platform::backend().dialog_confirm("終了しますか？", "実行", "中止");
  app_active = 1;
  // Any backend result other than 1 counts as cancel.
  return r == 1 ? 1 : 0;
}

const char* text_input_prompt(int limit) {
  switch (limit) {
    case 8: return "全角４文字まで入力できます";
    case 16: return "全角８文字まで入力できます";
    case 32: return "全角１６文字まで入力できます";
    default: return "";
  }
}

const char* text_input_proc(const char* typed) {
  if (!input_field) return nullptr;  // no dialog is open
  size_t n = 0;
  while (typed && n < TEXT_INPUT_BUF - 1 && typed[n]) ++n;  // the edit text, at most 255 bytes
  std::memcpy(input_buf, typed ? typed : "", n);
  input_buf[n] = 0;
  // A text that is too long is kept only in input_buf, and the field is left untouched.
  if (n > static_cast<size_t>(input_limit)) return "入力文字数が多すぎます";
  std::memcpy(input_field, input_buf, n);
  // The field is padded with zero bytes up to limit, so all limit bytes are written.
  std::memset(input_field + n, 0, static_cast<size_t>(input_limit) - n);
  return nullptr;
}

int text_input_dialog(int limit, char* field, const char* initial) {
  if (!field || limit < 0) return 0;
  input_limit = limit;
  input_field = field;
  size_t n = 0;
  // The initial text is read up to the smaller of limit and 255 bytes; for example, limit 8 reads
  // at most 8.
  size_t cap = static_cast<size_t>(limit) < TEXT_INPUT_BUF - 1 ? static_cast<size_t>(limit)
                                                               : TEXT_INPUT_BUF - 1;
  while (initial && n < cap && initial[n]) ++n;
  std::memcpy(input_initial, initial ? initial : "", n);
  input_initial[n] = 0;
  platform::TextInputDialog d{"文字入力ダイアログ",
                              text_input_prompt(limit),
                              input_initial,
                              "実行",
                              "中止",
                              TEXT_INPUT_BUF - 1,
                              accept_text,
                              nullptr};
  app_active = 0;
  int r = platform::backend().dialog_text_input(d);
  app_active = 1;
  // After this line, a late call to text_input_proc finds no open dialog and returns null without
  // writing anything.
  input_field = nullptr;
  return r == 1 ? 1 : 0;
}

int text_input(int limit, char* field, const char* initial) {
  return text_input_dialog(limit, field, initial);
}

}  // namespace vk
