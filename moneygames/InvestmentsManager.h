#pragma once

#include "core/KAVMonoBehaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Node;

// The investments hub in its least form: a page titled "Investments" where the money games will open.
class InvestmentsManager : public KAVMonoBehaviour, public SingleInstance<InvestmentsManager> {
public:
    InvestmentsManager() : SingleInstance(this, "investments panels") {}

    void start() override;
};

// "InvestmentsPanel", registered as the panel of the investments hub.
Node& buildInvestmentsPanel(Node& parent);

}  // namespace kav
