// A dialog's drop-down list on the page: a <select>, whose keys and list are
// the browser's; a change of the choice is the user's, heard by the module.
var TarveloList = (function () {
  'use strict';

  function make(w, index, post, kind) {
    var select = document.createElement('select');
    select.className = 'tarvelo-list';
    var s = select.style;
    s.position = 'absolute';
    s.boxSizing = 'border-box';
    s.margin = '0';
    s.font = 'inherit';
    select.addEventListener('change', function () {
      post(kind, w.id, index, select.selectedIndex);
    });
    return select;
  }

  // The items from `first` on go; new ones come after the others.
  function cut(select, first) {
    while (select.options.length > first) select.remove(select.options.length - 1);
  }

  function add(select, text) {
    select.add(new Option(text));
  }

  return { make: make, cut: cut, add: add };
})();
