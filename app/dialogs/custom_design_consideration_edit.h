#ifndef APP_DIALOGS_CUSTOM_DESIGN_CONSIDERATION_EDIT_H
#define APP_DIALOGS_CUSTOM_DESIGN_CONSIDERATION_EDIT_H

// The edit of a custom design consideration: an input box "Custom Design
// Consideration" asking for its text. OK stores the text as entered, also
// when empty; Cancel changes nothing and answers false.

namespace brindlast {
class custom_design_consideration;
}

bool edit_custom_design_consideration(brindlast::custom_design_consideration& spec);

#endif
