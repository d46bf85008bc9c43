// Modal message boxes. Tests install a responder that receives each text and
// answers at once, so no box ever waits for a person.
#pragma once

#include <QString>
#include <functional>

namespace tk {

using MessageResponder = std::function<void(const QString& text)>;

// Shows text in a modal box with an OK button (carriage returns show as line breaks).
void MsgBox(const QString& text);

// Installs a responder in place of the real box; an empty function restores the box.
void setMessageResponder(MessageResponder responder);

// For a session that ends with no one to answer, as on a quit that a signal
// asked for: while set, no box is shown (nor a responder asked) and each text
// goes to standard error as one line, so that nothing waits for a person.
void setUnattended(bool unattended);

} // namespace tk
