// What the desktop gives a program that the page gives instead: the width of
// a text in the dialog font, the guide in a new tab, and a way back after the
// program ends.
var TarveloServices = (function () {
  'use strict';

  var FONT = '11px "Liberation Sans", Arial, Helvetica, sans-serif';
  var measureContext = null;

  function measureText(text) {
    if (measureContext === null) {
      measureContext = document.createElement('canvas').getContext('2d');
      measureContext.font = FONT;
    }
    return Math.ceil(measureContext.measureText(text).width);
  }

  // Says whether the browser opened the guide's tab: its pop-up blocker may
  // not. Without 'noopener', with which the browser tells nothing; the
  // guide is cut from this page at once instead.
  function openHelp(name) {
    var opened = window.open(new URL(name, document.baseURI).href, '_blank');
    if (!opened) return false;
    opened.opener = null;
    return true;
  }

  // A page cannot close its tab: the program's end leaves a way to start it again.
  function ended() {
    var panel = document.getElementById('tarvelo-ended');
    if (!panel) return;
    panel.hidden = false;
    var again = panel.querySelector('button');
    again.addEventListener('click', function () { location.reload(); });
    again.focus();
  }

  return { measureText: measureText, openHelp: openHelp, ended: ended };
})();
