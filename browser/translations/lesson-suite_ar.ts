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
        <translation>ت&amp;كبير الشيفرة</translation>
    </message>
    <message>
        <source>S&amp;maller code</source>
        <translation>ت&amp;صغير الشيفرة</translation>
    </message>
    <message>
        <source>Try it yourself</source>
        <translation>جرّبه بنفسك</translation>
    </message>
    <message>
        <source>Makes a copy of the lesson of your own, to change, build and run</source>
        <translation>يصنع نسخة خاصة بك من الدرس لتغيّرها وتبنيها وتشغّلها</translation>
    </message>
    <message>
        <source>Your copies</source>
        <translation>نسخك</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Build and run</source>
        <translation>بناء وتشغيل</translation>
    </message>
    <message>
        <source>Saves the copy, builds it and runs your program</source>
        <translation>يحفظ النسخة ويبنيها ويشغّل برنامجك</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Stops the build, or your program</source>
        <translation>يوقف البناء أو برنامجك</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>Makes a fresh copy of the lesson; this one stays as it is</source>
        <translation>يصنع نسخة جديدة من الدرس، وتبقى هذه كما هي</translation>
    </message>
    <message>
        <source>Build progress</source>
        <translation>تقدّم البناء</translation>
    </message>
    <message>
        <source>Build messages</source>
        <translation>رسائل البناء</translation>
    </message>
    <message>
        <source>Build details</source>
        <translation>تفاصيل البناء</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>&amp;Try it yourself</source>
        <translation>&amp;جرّبه بنفسك</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Build and run</source>
        <translation>&amp;بناء وتشغيل</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>Start a&amp;gain</source>
        <translation>البدء &amp;من جديد</translation>
    </message>
    <message>
        <source>Com&amp;pare with the lesson</source>
        <translation>قا&amp;رن بالدرس</translation>
    </message>
    <message>
        <source>— %1: %2 —</source>
        <translation>— %1: %2 —</translation>
    </message>
    <message>
        <source>Your copy: %1</source>
        <translation>نسختك: %1</translation>
    </message>
    <message>
        <source>The copy of %1 could not be made: %2</source>
        <translation>تعذّر صنع نسخة من %1: %2</translation>
    </message>
    <message>
        <source>Your copy is in %1</source>
        <translation>نسختك في %1</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>Your copy %1 has changes that are not saved. Save them?</source>
        <translation>في نسختك %1 تغييرات لم تُحفظ. أتحفظها؟</translation>
    </message>
    <message>
        <source>(This machine gives the build no way to run without the network: it runs with it.)</source>
        <translation>(لا يتيح هذا الجهاز بناءً معزولًا عن الشبكة: يجري البناء والشبكة متاحة.)</translation>
    </message>
    <message>
        <source>Building %1…</source>
        <translation>جارٍ بناء %1…</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>%1 is not a file of your copy</source>
        <translation>%1 ليس ملفًا من نسختك</translation>
    </message>
    <message>
        <source>Built</source>
        <translation>تم البناء</translation>
    </message>
    <message>
        <source>The build was stopped</source>
        <translation>أُوقف البناء</translation>
    </message>
    <message>
        <source>The build failed; errors: %1</source>
        <translation>فشل البناء؛ عدد الأخطاء: %1</translation>
    </message>
    <message>
        <source>Your program: %1</source>
        <translation>برنامجك: %1</translation>
    </message>
    <message>
        <source>Your program could not start: %1</source>
        <translation>تعذّر تشغيل برنامجك: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Compare with the lesson</source>
        <translation>قارن بالدرس</translation>
    </message>
    <message>
        <source>Plays the lesson&apos;s steps against the lesson and against your program, and lists where they differ</source>
        <translation>يجري خطوات الدرس على الدرس وعلى برنامجك، ويعرض مواضع الاختلاف</translation>
    </message>
    <message>
        <source>Comparison with the lesson</source>
        <translation>المقارنة بالدرس</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>المقارنة</translation>
    </message>
    <message>
        <source>The comparison is not installed</source>
        <translation>المقارنة غير مثبّتة</translation>
    </message>
    <message>
        <source>Comparing your copy with the lesson…</source>
        <translation>جارٍ مقارنة نسختك بالدرس…</translation>
    </message>
    <message>
        <source>Your program shows what the lesson shows</source>
        <translation>يعرض برنامجك ما يعرضه الدرس</translation>
    </message>
    <message>
        <source>The comparison could not be made: %1</source>
        <translation>تعذّرت المقارنة: %1</translation>
    </message>
    <message>
        <source>Your program differs from the lesson</source>
        <translation>يختلف برنامجك عن الدرس</translation>
    </message>
</context>
<context>
    <name>CodeView</name>
    <message>
        <source>Line numbers</source>
        <translation>أرقام الأسطر</translation>
    </message>
</context>
<context>
    <name>LessonRun</name>
    <message>
        <source>stopped</source>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>ended normally</source>
        <translation>انتهى طبيعيًا</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>رمز الخروج %1</translation>
    </message>
    <message>
        <source>segmentation fault</source>
        <translation>خطأ تجزئة الذاكرة</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>أُجهض</translation>
    </message>
    <message>
        <source>arithmetic error</source>
        <translation>خطأ حسابي</translation>
    </message>
    <message>
        <source>illegal instruction</source>
        <translation>تعليمة غير صالحة</translation>
    </message>
    <message>
        <source>bus error</source>
        <translation>خطأ ناقل</translation>
    </message>
    <message>
        <source>killed</source>
        <translation>قُتل</translation>
    </message>
    <message>
        <source>terminated</source>
        <translation>أُنهي</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>الإشارة %1</translation>
    </message>
    <message>
        <source>crashed: %1</source>
        <translation>انهار: %1</translation>
    </message>
</context>
<context>
    <name>OwnCopy</name>
    <message>
        <source>%1 could not be made</source>
        <translation>تعذّر إنشاء %1</translation>
    </message>
    <message>
        <source>%1 could not be copied</source>
        <translation>تعذّر نسخ %1</translation>
    </message>
    <message>
        <source>the lesson&apos;s sources are not installed (%1)</source>
        <translation>شيفرة الدرس غير مثبّتة (%1)</translation>
    </message>
    <message>
        <source>there is no free name for another copy</source>
        <translation>لا يوجد اسم متاح لنسخة أخرى</translation>
    </message>
</context>
</TS>
