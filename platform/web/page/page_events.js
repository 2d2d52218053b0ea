// The queue of what the user did, and the program's wait for it. The
// program's thread is suspended while it waits (Asyncify), so nothing on the
// page calls into the module: input is queued here, and the wait returns to
// let the program take it.
var TarveloEvents = (function () {
  'use strict';

  // Kinds of input, as web_event_source.cpp reads them; the controls' of
  // page_inputs.js follow.
  var KIND = { CLICK: 1, MENU: 2, ENTER: 3, ESCAPE: 4, HELP: 5, CLOSE: 6 };
  var events = [];
  var wake = null;
  var waiting = '';

  // Three more numbers for the controls of page_inputs.js.
  function post(kind, win, id, a, b, c) {
    events.push([kind, win, id || 0, a || 0, b || 0, c || 0]);
    if (wake !== null) {
      var resolve = wake;
      wake = null;
      resolve();
    }
  }

  // Sleeps on the browser's event loop until input comes or the timeout
  // (ms; negative: none) passes. Nothing runs meanwhile: no frame loop and
  // no interval.
  function wait(timeoutMs) {
    if (events.length > 0) {
      return Promise.resolve();
    }
    return new Promise(function (resolve) {
      var timer = null;
      waiting = timeoutMs >= 0 ? 'timer' : 'input';
      wake = function () {
        if (timer !== null) clearTimeout(timer);
        waiting = '';
        resolve();
      };
      if (timeoutMs >= 0) {
        timer = setTimeout(function () {
          wake = null;
          waiting = '';
          resolve();
        }, timeoutMs);
      }
    });
  }

  // What the program waits for: 'input' alone (nothing runs until the user
  // does something), a 'timer' as well, or '' while it runs.
  function waitingFor() {
    return waiting;
  }

  function next() {
    return events.length > 0 ? events.shift() : null;
  }

  return { KIND: KIND, post: post, wait: wait, waitingFor: waitingFor, next: next };
})();
