#pragma once

#include <string>
#include <utility>

#include "net/ResponseStatus.h"

namespace VL::Sandbox {

/// Thrown to end a request with an error reply. Whatever the route had changed is dropped.
struct Refusal {
  std::string message;
  ResponseStatus status;
  int code;
};

/// By default the player reads the message, and the screen stays as it is.
[[noreturn]] inline void Refuse(std::string message, ResponseStatus status = ResponseStatus::SUCCESS,
                                int code = ERR_CODE_NOTICE) {
  throw Refusal{std::move(message), status, code};
}

}  // namespace VL::Sandbox
