// The stock Socket.IO 0.9 server that the client's tests run against, steered through its standard input and output.
//
//   node server.js PORT HEARTBEAT_TIMEOUT HEARTBEAT_INTERVAL TRANSPORTS
//
// It prints "listening PORT" once it takes connections, "connection", "heard NAME TYPE ARG" for each event that a client
// sends and "disconnect" when one goes. Each line on its input is a command: "emit NAME JSON" sends an event to every
// client, with the JSON as its one argument; "close" ends every client's session; "forget" has the server forget the
// session of the next WebSocket that arrives, as if its handshake had been taken by another server, and print "forgot".
'use strict';

const readline = require('readline');
const io = require('socket.io');

const [port, heartbeatTimeout, heartbeatInterval, transports] = process.argv.slice(2);
const server = io.listen(Number(port), {log: false});
server.set('heartbeat timeout', Number(heartbeatTimeout));
server.set('heartbeat interval', Number(heartbeatInterval));
server.set('transports', transports.split(','));

const say = (line) => process.stdout.write(line + '\n');

server.sockets.on('connection', (socket) => {
  say('connection');
  // The client sends its parameters as one text of JSON; the answer carries them back as an object.
  socket.on('echo', (arg) => {
    say(`heard echo ${typeof arg} ${typeof arg === 'string' ? arg : JSON.stringify(arg)}`);
    socket.emit('echo_result', JSON.parse(arg));
  });
  socket.on('disconnect', () => say('disconnect'));
});

// Runs before the server's own handler, which then finds the session not handshaken.
let isForgetting = false;
server.server.prependListener('upgrade', (request) => {
  if (!isForgetting) return;
  isForgetting = false;
  delete server.handshaken[request.url.split('?')[0].split('/').pop()];
  say('forgot');
});

server.server.on('listening', () => say(`listening ${server.server.address().port}`));

readline.createInterface({input: process.stdin}).on('line', (line) => {
  const [command, name, ...rest] = line.split(' ');
  if (command === 'emit') server.sockets.emit(name, JSON.parse(rest.join(' ')));
  if (command === 'close') server.sockets.clients().forEach((socket) => socket.disconnect());
  if (command === 'forget') {
    isForgetting = true;
    say('forgetting');
  }
});
