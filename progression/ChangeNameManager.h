#pragma once

#include "core/ChangeNamePopup.h"

namespace kav {

class GameManager;
class InputField;
class Node;
class Text;

// The popup where a player who has not chosen a public name yet picks one before a feature shows it. The name is
// checked here; the backend takes it, and the choice is recorded, before `action` runs and the popup closes.
class ChangeNameManager : public ChangeNamePopup {
public:
    explicit ChangeNameManager(GameManager& game) : game_(game) {}

    // The confirm button.
    void confirmNameChange();
    // The close button: the popup goes, the opener's action does not run.
    void onCloseButton();

    Text* infoText = nullptr;
    Text* errorText = nullptr;
    InputField* input = nullptr;

private:
    GameManager& game_;
};

// "ChangeNamePopup": the popup over the whole screen, built hidden.
Node& buildChangeNamePopup(Node& parent, GameManager& game);

}  // namespace kav
