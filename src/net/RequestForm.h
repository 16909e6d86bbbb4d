#pragma once

#include <string>
#include <string_view>

#include "engine/http/HttpMessage.h"
#include "net/RequestFields.h"

namespace VL::API::RequestForm {

/// The URL-encoded body of a request: its fields, plain or encrypted, then the time, the signature and the counter.
std::string Build(std::string_view path, const Fields& fields, int counter, bool useEncrypt);

/// What tells the server which device is calling.
HttpHeaders GetHeaders();

}  // namespace VL::API::RequestForm
