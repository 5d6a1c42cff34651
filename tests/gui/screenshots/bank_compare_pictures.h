#pragma once
// "Bank against File" in the state its picture shows: the user program bank (under factory names) against a bank
// file in which a few slots were renamed or edited. It renames the user bank, so it is taken after the others.

#include <functional>

class QWidget;

namespace pw::gui {

class Application;

void shootBankCompare(Application& app, const std::function<void(QWidget&)>& shoot);

}  // namespace pw::gui
