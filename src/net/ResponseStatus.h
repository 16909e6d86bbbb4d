#pragma once

namespace VL {

/// A reply's "res_status".
enum class ResponseStatus {
  SUCCESS = 0,
  SYSTEM_ERROR = 1,
  REDIRECT = 2,
  SEASON_ERROR = 3,
  DIALOG = 4,
  FORCE_UPDATE = 200,
  MAINTENANCE = 201,
  BAN = 300,
};

/// The two values of "err_code" that make a reply with the status SUCCESS an error dialog.
inline constexpr int ERR_CODE_TO_TITLE = 1;
inline constexpr int ERR_CODE_NOTICE = 2;

}  // namespace VL
