#pragma once
// The compare windows in the state their pictures show. "Bank against File": the user program bank (under factory
// names) against a bank file in which a few slots were renamed or edited; it renames the user bank, so it is taken
// after the others. The compare list: the mix being edited against a copy with a few channels mixed otherwise.

#include <functional>

class QWidget;

namespace pw::gui {

class Application;

void shootBankCompare(Application& app, const std::function<void(QWidget&)>& shoot);
void shootItemCompare(Application& app, const std::function<void(QWidget&)>& shoot);

}  // namespace pw::gui
