/*
 * Presents the browser as a single network interface and turns marked changes into at most one
 * handler call per pump.
 */
#include "platform/web/web_network.h"

#include "platform/web/web_js.h"

namespace plat {

std::vector<rt::NetworkInterfaceInfo> WebNetworkInfo::interfaces() { return {{"browser", kw_online() != 0}}; }

void WebNetworkInfo::pump() {
  if (!changed_) return;
  // Cleared before the call, so a change marked while the handler runs is told at the next pump.
  changed_ = false;
  if (handler_) handler_();
}

}  // namespace plat
