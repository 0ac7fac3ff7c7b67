#pragma once

#include <string>

namespace kav {

class AccountLinks;
class GameManager;
class Node;
class Runtime;

// "SettingsPanel", built inactive over the home panels, with its SettingsManager. Its card holds, by name:
// Title, CloseButton, NameRow (Label, NameButton/Label), PlayerId, MusicRow, NotificationsRow and SoundEffectsRow
// (Label, Toggle: [0] Track, [1] Knob/Label), GoogleRow and GameCenterRow (Label, Button/Label), RestoreRow
// (Label, RestoreButton), PrivacyButton/Label, TermsButton, SupportButton, ResetButton and Version. Over the card:
// SupportPopup (Card: Subject/Label, Email, Message, Failure, SendButton, CloseButton, SubjectOptions/<option>),
// ResetPopup (ResetButton, CancelButton) and ExistingAccountPopup (LoadButton, CancelButton).
Node& buildSettingsPanel(Node& parent, Runtime& runtime, GameManager& game, AccountLinks& links,
                         std::string appVersion);

}  // namespace kav
