#pragma once
// "Bank against File" in the state its picture shows: the user program bank against a bank file in which a few
// slots were renamed or edited.

namespace pw::gui {

class Application;

void stageBankCompareForPictures(Application& app);

}  // namespace pw::gui
