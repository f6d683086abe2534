#ifndef TESTS_COMMON_DIALOG_RECORDER_H
#define TESTS_COMMON_DIALOG_RECORDER_H

// Stands in for the user at the program's message boxes, input boxes and
// beeps, and for the desktop that opens documents, while it lives: records
// each box, beep and document, and answers from the queued answers (a
// message box with none queued answers its first button, but the question
// whether to save changes answers Discard, so that a test that does not
// look at it goes on; an input box keeps its value; a document opens). The
// error display is a message box with the Error icon.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "vcl/qt/dialogs.h"

namespace test_support {

class DialogRecorder {
 public:
  struct Box {
    QString text;
    QString caption;
    vcl::MsgButtons buttons;
    vcl::MsgIcon icon;
  };
  struct Input {
    QString caption;
    QString prompt;
    QString value;
  };

  DialogRecorder() : m_hooks(hooks()) {}

  std::vector<Box> boxes;
  std::vector<Input> inputs;
  int beeps = 0;
  // The paths of the documents opened, in order.
  std::vector<QString> documents;
  std::deque<vcl::MsgResult> box_answers;
  // nullopt answers Cancel.
  std::deque<std::optional<QString>> input_answers;

  // The texts of the error displays shown so far.
  std::vector<QString> errors() const {
    std::vector<QString> texts;
    for (const Box& b : boxes)
      if (b.icon == vcl::MsgIcon::Error) texts.push_back(b.text);
    return texts;
  }

 private:
  vcl::DialogHooks hooks() {
    vcl::DialogHooks h;
    h.message_box = [this](const QString& text, const QString& caption, vcl::MsgButtons buttons,
                           vcl::MsgIcon icon) {
      boxes.push_back({text, caption, buttons, icon});
      if (!box_answers.empty()) {
        const vcl::MsgResult answer = box_answers.front();
        box_answers.pop_front();
        return answer;
      }
      switch (buttons) {
        case vcl::MsgButtons::Ok:
        case vcl::MsgButtons::OkCancel: return vcl::MsgResult::Ok;
        case vcl::MsgButtons::SaveDiscardCancel: return vcl::MsgResult::Discard;
        default: return vcl::MsgResult::Yes;
      }
    };
    h.input_box = [this](const QString& caption, const QString& prompt,
                         const QString& value) -> std::optional<QString> {
      inputs.push_back({caption, prompt, value});
      if (input_answers.empty()) return value;
      const bool cancel = !input_answers.front().has_value();
      const QString text = input_answers.front().value_or(QString());
      input_answers.pop_front();
      if (cancel) return std::nullopt;
      return text;
    };
    h.beep = [this] { ++beeps; };
    h.open_document = [this](const QString& path) {
      documents.push_back(path);
      return true;
    };
    return h;
  }

  vcl::ScopedDialogHooks m_hooks;
};

}  // namespace test_support

#endif
