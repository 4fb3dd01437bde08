#!/usr/bin/python3
"""browser-rows.py PAGE... : every row of every innermost table of each page as headless Chromium draws it.

A cell is given as the characters of its main line in the order they are drawn, left to right (text drawn above or
below the line, such as a ruby annotation, and text that takes no room are left out); where the cell's rendered text
(innerText) holds more than that line, it follows in braces. The text is walked as drawn: through open shadow roots and
their slots (a closed shadow root cannot be seen from a page's script: only that its host's own text is not drawn). Characters
that can hardly be seen (an opacity or colour alpha, multiplied up the tree, under 0.5, or a colour close to the
background painted behind it, white when nothing paints one) are left out of the line and given after it as
{faint: ...}. A row or cell the browser does not draw is marked: the cells after a cell not drawn stand one column to
the left on the screen. Tables inside open shadow roots are listed too.
A page may be a bare HTML file or a stored HTTP answer (its header block is dropped).
Needs Debian's chromium (apt-get install chromium); nothing of it is needed by the build or the tests.
Example: tools/browser-rows.py tests/data/pages/*.html"""
import json, os, subprocess, sys, tempfile

SCRIPT = r"""<script>
(function () {
  function rgba(c) { const m = c.match(/[\d.]+/g) || [0, 0, 0, 0]; return m.map(Number).concat([1]).slice(0, 4); }
  function luminance(c) {
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2]);
    function lin(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); }
  }
  function up(el) { return el.parentElement || (el.parentNode && el.parentNode.host) || (el.assignedSlot || null); }
  function faint(el) {
    let alpha = rgba(getComputedStyle(el).color)[3], bg = null;
    for (let e = el; e; e = up(e)) {
      const st = getComputedStyle(e); alpha *= parseFloat(st.opacity);
      const b = rgba(st.backgroundColor); if (!bg && b[3] > 0.5) bg = b;
    }
    const fg = rgba(getComputedStyle(el).color); bg = bg || [255, 255, 255, 1];
    const l1 = luminance(fg), l2 = luminance(bg);
    return alpha < 0.5 || (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05) < 1.5;
  }
  function texts(node, out) {
    if (node.nodeType === 3) { out.push(node); return; }
    if (node.nodeType !== 1 && node.nodeType !== 11) return;
    if (node.nodeType === 1 && node.shadowRoot) { texts(node.shadowRoot, out); return; }
    if (node.nodeType === 1 && node.localName === 'slot') {
      const a = node.assignedNodes({flatten: true}); if (a.length) { a.forEach(n => texts(n, out)); return; }
    }
    for (const c of node.childNodes) texts(c, out);
  }
  function drawn(cell) {
    const nodes = []; texts(cell, nodes); const chars = []; let weak = '';
    for (const n of nodes) {
      const el = n.parentNode && n.parentNode.nodeType === 1 ? n.parentNode : cell; const f = faint(el);
      for (let i = 0; i < n.length; i++) {
        const r = document.createRange(); r.setStart(n, i); r.setEnd(n, i + 1);
        const b = r.getBoundingClientRect(); if (!(b.width > 0)) continue;
        if (f) weak += n.data[i]; else chars.push({c: n.data[i], x: b.left, y: b.top, h: b.height});
      }
    }
    let line = '';
    if (chars.length) {
      const tall = Math.max(...chars.map(c => c.h));
      const main = chars.filter(c => c.h === tall); const top = Math.min(...main.map(c => c.y));
      line = main.filter(c => Math.abs(c.y - top) < tall / 2).sort((a, b) => a.x - b.x).map(c => c.c).join('');
    }
    return line + (weak.trim() ? ' {faint: ' + weak.trim() + '}' : '');
  }
  function tables(root, out) {
    for (const t of root.querySelectorAll('table')) out.push(t);
    for (const e of root.querySelectorAll('*')) if (e.shadowRoot) tables(e.shadowRoot, out);
    return out;
  }
  window.addEventListener('load', function () {
    const out = [];
    for (const table of tables(document, [])) {
      if (table.querySelector('table')) continue;
      for (const row of table.rows) {
        const cells = [...row.cells].map(c => {
          if (!c.getClientRects().length) return '[cell not drawn]';
          const d = drawn(c); const t = c.innerText.replace(/\s+/g, ' ').trim();
          return t && t.replace(/\s/g, '') !== d.replace(/\s/g, '') ? d + ' {' + t + '}' : d;
        });
        out.push((row.getBoundingClientRect().height > 0 ? '' : '[not drawn] ') + cells.join(' | '));
      }
      out.push('');
    }
    const pre = document.createElement('pre'); pre.id = 'browser-rows'; pre.textContent = JSON.stringify(out);
    document.documentElement.appendChild(pre);
  });
})();
</script>"""

def page_html(path):
    raw = open(path, "rb").read()
    if raw.startswith(b"HTTP/"):
        raw = raw.split(b"\r\n\r\n", 1)[-1] if b"\r\n\r\n" in raw else raw.split(b"\n\n", 1)[-1]
    return raw + SCRIPT.encode()

def main(pages):
    if not pages:
        print(__doc__); return 2
    for path in pages:
        with tempfile.NamedTemporaryFile(suffix=".html", delete=False) as t:
            t.write(page_html(path))
        try:
            dom = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--dump-dom",
                                  "file://" + t.name], capture_output=True, text=True, timeout=120).stdout
        finally:
            os.unlink(t.name)
        print("==", path)
        if 'id="browser-rows">' not in dom:
            print("(the page gave no rows)"); continue
        text = dom.split('id="browser-rows">', 1)[1].split("</pre>", 1)[0]
        text = text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")
        print("\n".join(json.loads(text)).rstrip())
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
