// A dialog's menu bar: its popups open by click, by Alt and the underlined
// letter, or by the arrow keys, and an item's command goes to the program.
var TarveloMenus = (function () {
  'use strict';

  function setMnemonicText(element, text) {
    var at = text.indexOf('&');
    if (at >= 0 && at + 1 < text.length) {
      element.appendChild(document.createTextNode(text.slice(0, at)));
      var u = document.createElement('u');
      u.textContent = text[at + 1];
      element.appendChild(u);
      element.appendChild(document.createTextNode(text.slice(at + 2)));
      element.dataset.mnemonic = text[at + 1].toLowerCase();
    } else {
      element.textContent = text;
    }
  }

  function addPopup(w, text) {
    if (!w.menuBar) {
      w.menuBar = document.createElement('div');
      w.menuBar.className = 'tarvelo-menubar';
      w.menuBar.setAttribute('role', 'menubar');
      w.root.insertBefore(w.menuBar, w.client);
      // The client area moved down, and its canvas with it.
      TarveloScaling.refit(w);
      // A press anywhere else closes the open popup; the listener goes with
      // the dialog (remove).
      w.pressElsewhere = function (e) {
        if (!w.menuBar.contains(e.target)) close(w, false);
      };
      document.addEventListener('pointerdown', w.pressElsewhere);
    }
    var holder = document.createElement('div');
    holder.className = 'tarvelo-menu-holder';
    var top = document.createElement('button');
    top.type = 'button';
    top.setAttribute('role', 'menuitem');
    top.setAttribute('aria-haspopup', 'menu');
    top.setAttribute('aria-expanded', 'false');
    setMnemonicText(top, text);
    var popup = document.createElement('div');
    popup.className = 'tarvelo-menu';
    popup.setAttribute('role', 'menu');
    popup.hidden = true;
    popup.id = TarveloWindows.elementId(w.id) + 'menu' + w.menuBar.children.length;
    top.setAttribute('aria-controls', popup.id);
    top.addEventListener('click', function () {
      if (popup.hidden) open(w, top, false); else close(w, true);
    });
    top.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        open(w, top, true);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        close(w, true);
      }
    });
    popup.addEventListener('keydown', function (e) { onMenuKey(w, popup, e); });
    holder.appendChild(top);
    holder.appendChild(popup);
    w.menuBar.appendChild(holder);
    top.popup = popup;
    w.menuBar.firstElementChild.firstElementChild.tabIndex = 0;
    for (var h of w.menuBar.children) if (h !== w.menuBar.firstElementChild) h.firstElementChild.tabIndex = -1;
  }

  // The roles of the items that a click chooses and the arrows move between.
  var ITEMS = '[role=menuitem], [role=menuitemcheckbox], [role=menuitemradio]';

  function addItem(w, text, id, separator, checked) {
    var popup = w.menuBar.lastElementChild.lastElementChild;
    var item;
    if (separator) {
      item = document.createElement('div');
      item.setAttribute('role', 'separator');
      item.className = 'tarvelo-separator';
    } else {
      item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.dataset.command = String(id);
      setMnemonicText(item, text);
      if (checked) mark(item, 'menuitemcheckbox', true);
      item.addEventListener('click', function () {
        close(w, true);
        TarveloEvents.post(TarveloEvents.KIND.MENU, w.id, id);
      });
    }
    popup.appendChild(item);
  }

  function mark(item, role, checked) {
    item.setAttribute('role', role);
    item.setAttribute('aria-checked', checked ? 'true' : 'false');
  }

  function findCommand(w, id) {
    if (!w.menuBar) return null;
    for (var item of w.menuBar.querySelectorAll('.tarvelo-menu [data-command]')) {
      if (item.dataset.command === String(id)) return item;
    }
    return null;
  }

  // A check mark, or none. A radio item keeps its bullet; a plain item of an
  // earlier group that is checked beside the group's bullet leaves the group.
  function check(w, id, checked) {
    var item = findCommand(w, id);
    if (!item) return;
    if (item.getAttribute('role') === 'menuitemradio' && checked) {
      var others = Array.from(item.parentElement.querySelectorAll('[role=menuitemradio]'))
        .filter(function (o) { return o !== item && o.dataset.group === item.dataset.group; });
      if (others.some(function (o) { return o.getAttribute('aria-checked') === 'true'; })) {
        delete item.dataset.group;
        mark(item, 'menuitemcheckbox', true);
        return;
      }
    }
    mark(item, item.getAttribute('role') === 'menuitemradio' ? 'menuitemradio' : 'menuitemcheckbox',
         checked);
  }

  // The items `ids` one group of radio items, `checked` the one with the bullet.
  function checkRadio(w, ids, checked) {
    w.menuGroups = (w.menuGroups || 0) + 1;
    for (var id of ids) {
      var item = findCommand(w, id);
      if (!item) continue;
      item.dataset.group = String(w.menuGroups);
      mark(item, 'menuitemradio', id === checked);
    }
  }

  function open(w, top, focusFirst) {
    close(w, false);
    top.popup.hidden = false;
    top.setAttribute('aria-expanded', 'true');
    if (focusFirst) {
      var first = top.popup.querySelector(ITEMS);
      if (first) first.focus();
    }
  }

  function close(w, refocus) {
    if (!w.menuBar) return;
    for (var holder of w.menuBar.children) {
      var top = holder.firstElementChild;
      if (!top.popup.hidden) {
        top.popup.hidden = true;
        top.setAttribute('aria-expanded', 'false');
        if (refocus) top.focus();
      }
    }
  }

  function onMenuKey(w, popup, e) {
    var items = Array.from(popup.querySelectorAll(ITEMS));
    var at = items.indexOf(document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      var step = e.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
    } else if (e.key === 'Escape' || e.key === 'Tab') {
      if (e.key === 'Escape') e.preventDefault();
      e.stopPropagation();
      close(w, e.key === 'Escape');
    } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
      var match = items.find(function (i) { return i.dataset.mnemonic === e.key.toLowerCase(); });
      if (match) {
        e.preventDefault();
        match.click();
      }
    }
  }

  // Alt and a letter: the popup whose title has it underlined opens with its
  // first item focused. Says whether one did.
  function openByMnemonic(w, key) {
    if (!w.menuBar) return false;
    // Compared, not looked up by a selector: a key such as " or \ is no
    // selector's text.
    for (var holder of w.menuBar.children) {
      var top = holder.firstElementChild;
      if (top.dataset.mnemonic === key.toLowerCase()) {
        open(w, top, true);
        return true;
      }
    }
    return false;
  }

  // Whether `element` is in the dialog's menu bar, whose keys are its own.
  function holds(w, element) {
    return Boolean(w.menuBar) && w.menuBar.contains(element);
  }

  // What the menu bar left outside its dialog, when the dialog goes.
  function remove(w) {
    if (w.pressElsewhere) document.removeEventListener('pointerdown', w.pressElsewhere);
    w.pressElsewhere = null;
  }

  return { addPopup: addPopup, addItem: addItem, check: check, checkRadio: checkRadio,
           openByMnemonic: openByMnemonic, holds: holds, remove: remove };
})();
