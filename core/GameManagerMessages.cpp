#include "core/GameManager.h"
#include "core/MessageManager.h"
#include "platform/sched/Guarded.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Node.h"

namespace kav {

// Messages enter the queue only here, so that the popup keeps each one's actions beside it.
void GameManager::showMessage(MessageInfo info) {
    messageQueue.push_back(std::move(info));
    messageObject->messageQueued();
    // A handler that is still running takes this message in turn, even in the frame between a popup's close
    // and its message leaving the queue: a second one would show that message again.
    if (!messageHandler_.active()) messageHandler_ = runtime_.scheduler().start(handleMessage(), "handleMessage");
}

Routine GameManager::handleMessage() {
    while (!messageQueue.empty()) {
        const MessageInfo shown = messageQueue.front();
        messageObject->node().setActive(true);
        messageObject->init(shown);
        anyShowingMessage = true;
        co_await Wait::until([this] { return !anyShowingMessage; });
        if (shown.action) runGuarded("message action", shown.action);
        messageQueue.pop_front();
        messageObject->messageLeft();
    }
}

void GameManager::messageClosed() { anyShowingMessage = false; }

}  // namespace kav
