// Offline once loaded: the page's files are kept by its service worker
// (sw.js, written by the build with the list of them).
(function () {
  'use strict';
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
})();
