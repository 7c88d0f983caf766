/*
 * Reduces the machine's interfaces to a single on or off and passes on only changes of that value.
 * A change is written in the journal first, then the game's handler runs through the runtime's
 * queue, and the digest comes last so that it covers what the handler did.
 */
#include "journal/journal_network.h"

#include "journal/journal.h"
#include "runtime/runtime.h"

namespace app {
namespace {

bool anyActive(rt::NetworkInfo& network) {
  if (!network.supported()) return false;
  for (const rt::NetworkInterfaceInfo& i : network.interfaces())
    if (i.active) return true;
  return false;
}

}  // namespace

JournalNetwork::JournalNetwork(rt::NetworkInfo& machine) : machine_(machine), online_(anyActive(machine)) {
  machine_.setChangeHandler([this] { machineChanged(); });
}

JournalNetwork::~JournalNetwork() { machine_.setChangeHandler({}); }

void JournalNetwork::attach(rt::Runtime* runtime, Journal* journal) {
  runtime_ = runtime;
  journal_ = journal;
}

void JournalNetwork::machineChanged() {
  bool now = anyActive(machine_);
  // One interface dropping while another stays active changes nothing here.
  if (now == online_) return;
  online_ = now;
  if (journal_) journal_->network(now);
  if (!runtime_) return;
  // As the headless network tells it: through the queue, delivered before the next input.
  runtime_->post([this] {
    if (handler_) handler_();
  });
  runtime_->advanceBy(0);
  if (journal_) journal_->delivered();
}

}  // namespace app
