#pragma once

namespace VL::Drive {

/// For a copy of the process made by fork: each connection to the listener on `port` of which this process holds both
/// ends is replaced, under the same descriptors and with the bytes still unread in it, by a new connection that only
/// this copy holds. The other copy's connections are left as they were. Throws when a connection cannot be made.
void KeepLoopbackToItself(int port);

}  // namespace VL::Drive
