#pragma once

#include "zelnor/system/ExceptionHelper.h"
#include "zelnor/ui/window/UIMsgBox.h"

namespace Game {

using namespace Zelnor;

// The box that offers to mail a report of an exception. Either answer quits the game. An exception that comes before
// there is a screen, or whose box is open already, is only logged.
class GameExceptionHelper : public ExceptionHelper<GameExceptionHelper> {
public:
    // With the save attached.
    void sendDataMail(const std::string& condition, const std::string& stackTrace) const;

protected:
    void openSendMailMsgBox(const std::string& condition, const std::string& stackTrace) override;
    void openEditorMsgBox(const std::string& condition, const std::string& stackTrace) override;

private:
    void openReportBox(const std::string& condition, const std::string& stackTrace);

    // A hook that throws in every frame would otherwise bury each box under the next before it could be answered.
    std::map<std::string, Ref<UIMsgBox>> m_boxes;
};

} // namespace Game
