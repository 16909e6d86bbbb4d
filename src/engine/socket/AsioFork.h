/*
 * Translates the engine's fork notice into the value that Asio's execution contexts expect, so a
 * transport can hand it to its own context.
 */
#pragma once

#include <boost/asio/execution_context.hpp>

#include "engine/socket/WebSocketTransport.h"

namespace VL {

inline boost::asio::execution_context::fork_event AsioForkEvent(ForkEvent event) {
  using Asio = boost::asio::execution_context;
  switch (event) {
    case ForkEvent::Prepare: return Asio::fork_prepare;
    case ForkEvent::Parent: return Asio::fork_parent;
    case ForkEvent::Child: break;
  }
  return Asio::fork_child;
}

}  // namespace VL
