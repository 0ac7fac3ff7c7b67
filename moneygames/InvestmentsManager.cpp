#include "moneygames/InvestmentsManager.h"

#include "platform/ui/Node.h"
#include "progression/PlainPanel.h"

namespace kav {

void InvestmentsManager::start() { IsLoaded = true; }

Node& buildInvestmentsPanel(Node& parent) {
    Node& panel = buildPlainPanel(parent, "InvestmentsPanel", "Investments");
    addPlainLine(panel, "Intro", "The money games open here.");
    panel.add<InvestmentsManager>();
    return panel;
}

}  // namespace kav
