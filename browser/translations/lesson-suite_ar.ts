<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Visual programming lessons</source>
        <translation>دروس البرمجة المرئية</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>الدروس</translation>
    </message>
    <message>
        <source>Lesson page</source>
        <translation>صفحة الدرس</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>تشغيل الدرس</translation>
    </message>
    <message>
        <source>Runs the lesson&apos;s program in a window of its own</source>
        <translation>يشغّل برنامج الدرس في نافذة خاصة به</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <source>Code files</source>
        <translation>ملفات الشيفرة</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>الدرس</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;الدرس</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;تشغيل الدرس</translation>
    </message>
    <message>
        <source>The &amp;code</source>
        <translation>&amp;الشيفرة</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>The lesson&apos;s &amp;page</source>
        <translation>&amp;صفحة الدرس</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>First programs: input, decisions and loops</source>
        <translation>البرامج الأولى: الإدخال والقرارات والحلقات</translation>
    </message>
    <message>
        <source>Workbenches of built-in functions</source>
        <translation>منضدة الدوال الجاهزة</translation>
    </message>
    <message>
        <source>The calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Controls and events</source>
        <translation>الأدوات والأحداث</translation>
    </message>
    <message>
        <source>Graphics and timers</source>
        <translation>الرسوم والمؤقتات</translation>
    </message>
    <message>
        <source>Several windows</source>
        <translation>نوافذ متعددة</translation>
    </message>
    <message>
        <source>Routines and nested loops</source>
        <translation>الإجراءات والحلقات المتداخلة</translation>
    </message>
    <message>
        <source>What it teaches</source>
        <translation>ماذا يعلّم</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>جرّب هذا</translation>
    </message>
    <message>
        <source>Its window: &quot;%1&quot;, the program %2.</source>
        <translation>نافذته: «%1»، والبرنامج %2.</translation>
    </message>
    <message>
        <source>The lesson %1 could not start: %2</source>
        <translation>تعذّر تشغيل الدرس %1: %2</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>بدأ %1</translation>
    </message>
    <message>
        <source>Running: %1, %2</source>
        <translation>يعمل الآن: %1، %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>— %1 started —</source>
        <translation>— بدأ %1 —</translation>
    </message>
    <message>
        <source>— %1 ended —</source>
        <translation>— انتهى %1 —</translation>
    </message>
    <message>
        <source>About the lessons</source>
        <translation>حول الدروس</translation>
    </message>
    <message>
        <source>Visual programming lessons %1</source>
        <translation>دروس البرمجة المرئية %1</translation>
    </message>
    <message>
        <source>26 small programs, each the worked example of one lesson of a course on visual, event-driven programming, with their code beside them.</source>
        <translation>26 برنامجًا صغيرًا، كل منها المثال المحلول لدرس من دورة في البرمجة المرئية القائمة على الأحداث، وشيفرتها بجانبها.</translation>
    </message>
    <message>
        <source>&amp;Larger code</source>
        <translation>&amp;تكبير الشيفرة</translation>
    </message>
    <message>
        <source>S&amp;maller code</source>
        <translation>تصغير &amp;الشيفرة</translation>
    </message>
</context>
<context>
    <name>CodeView</name>
    <message>
        <source>Line numbers</source>
        <translation>أرقام الأسطر</translation>
    </message>
</context>
</TS>
