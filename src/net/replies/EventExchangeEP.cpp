#include "net/replies/EventExchangeEP.h"

#include "net/replies/ReplyReader.h"

namespace VL::API {

EventExchangeEP::EventExchangeEP(const Json& context) {
  const ReplyReader read(context);
  read("items", items);
}

}  // namespace VL::API
