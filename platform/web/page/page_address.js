// The page's address as a program keeps its state in it: the fragment the
// page was opened with, and the program's own in its place as its state
// changes (without a step in the history for each). A fragment that the user
// changes afterwards (typed, a link, Back) opens the program again from it.
var TarveloAddress = (function () {
  'use strict';

  var following = false;

  function follow() {
    if (following) return;
    following = true;
    // The program's own writes fire no hashchange.
    window.addEventListener('hashchange', function () { location.reload(); });
  }

  function fragment() {
    follow();
    return location.hash.replace(/^#/, '');
  }

  function setFragment(text) {
    follow();
    var url = new URL(location.href);
    url.hash = text;
    if (url.href !== location.href) history.replaceState(history.state, '', url.href);
  }

  return { fragment: fragment, setFragment: setFragment };
})();
