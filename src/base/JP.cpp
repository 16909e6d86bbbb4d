/*
 * Reads the notice from disk on each call, and gives an empty text when the file cannot be read.
 */
#include "base/JP.h"

#include "base/Files.h"

namespace VL::JP {
namespace {

std::string Notice(const char* file) {
  return Files::Read(Files::InstallFolder() / "resources/text" / file).value_or("");
}

}  // namespace

std::string CommercialTransactionsActMessage() { return Notice("commercial_transactions_act.txt"); }
std::string PaymentSercicesActMessage() { return Notice("payment_services_act.txt"); }

}  // namespace VL::JP
